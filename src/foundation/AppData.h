// A parsed promoted-apps list and the day of the month it was parsed on.
#pragma once

#include "foundation/App.h"

#include <vector>

class AppData {
public:
    AppData() = default;
    explicit AppData(int id) : id(id) {}

    int id = 0;
    std::vector<App> listApp;
};
