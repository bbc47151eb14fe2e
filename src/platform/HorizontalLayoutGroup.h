// Places children left to right with spacing.
#pragma once

#include "platform/VerticalLayoutGroup.h"

namespace eng {

class HorizontalLayoutGroup : public VerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : VerticalLayoutGroup(true) {}
};

} // namespace eng
