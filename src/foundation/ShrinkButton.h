// A button that shrinks a tenth while pressed.
#pragma once

#include "foundation/PressScale.h"

#include "platform/Button.h"

class ShrinkButton : public PressScale<eng::Button> {};
