#pragma once
#include "scene/Component.h"

// A scene component kept for resource bookkeeping; it has no steps of its own.
class ResourcessManager : public Component {};
