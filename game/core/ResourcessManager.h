#pragma once
#include "engine/scene/Component.h"

// A scene component kept for resource bookkeeping; it has no steps of its own.
class ResourcessManager : public Component {};
