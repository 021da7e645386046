#pragma once

// The state of a case in the case list; the values are what the save file stores.
enum class StageStatus : int { Open = 0, Lock = 1, Clear = 2, None = 3 };
