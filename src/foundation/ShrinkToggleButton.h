// A toggle that shrinks a tenth while pressed.
#pragma once

#include "foundation/PressScale.h"

#include "platform/Toggle.h"

class ShrinkToggleButton : public PressScale<eng::Toggle> {};
