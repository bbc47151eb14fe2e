// The offline-earnings offer; here only the flag others read while it shows.
#pragma once

class OfflineManager {
public:
    // Set while the offline-earnings loading panel or dialog shows.
    inline static bool dialogOfflineShowing = false;
};
