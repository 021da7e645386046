/*
 * A touch starts at Began and closes with Ended or Canceled.
 */
#pragma once

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
