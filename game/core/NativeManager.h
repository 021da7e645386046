#pragma once
#include "engine/scene/Component.h"

// A scene component kept for the native plug-in bridge; it has no steps of its own.
class NativeManager : public Component {};
