// The sheep farm's constants: its save file, the stock key and the farm coins a grown sheep pays.
#pragma once

class CommonFarming {
public:
    static constexpr const char* KEY_SHEEP = "KEY_SHEEP";
    static constexpr const char* FILECOMMON = "Farming.es3";
    static constexpr int COIN_SHEEP_COLLECT = 500;
    // The farm's own wallet in its file; not the city's coin.
    static constexpr const char* KEY_COIN = "coin";
    // A slot's target time when it holds no sheep.
    static constexpr const char* kNull = "null";
};
