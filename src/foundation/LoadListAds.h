// Downloads the list of the maker's other apps once when it starts, and keeps the last good one.
#pragma once

#include "foundation/AppData.h"

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class LoadListAds : public eng::Component {
public:
    // Where the list lives; the program's --promoted-apps option replaces it.
    inline static std::string hostName = "https://hallstead.invalid/base/game1.txt";
    inline static bool isListAppLoaded = false;
    // The first loader: its object outlives scene loads, and a later one does not replace it.
    inline static eng::Ref<LoadListAds> instane;

    // What a downloaded document may hold: a bigger one, or one with an entry out of these
    // bounds, is refused whole. Only the levels read (the document, its list, the entries) are
    // built; what an entry nests deeper is not read and is skipped unbuilt.
    static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
    static constexpr int kMaxDepth = 3;
    static constexpr std::size_t kMaxApps = 64;
    static constexpr std::size_t kMaxNameBytes = 120;
    static constexpr std::size_t kMaxPackageBytes = 160;
    static constexpr std::size_t kMaxIconBytes = 1024;

    std::optional<AppData> Appdata;

    void ShuffleListAPP();
    // Parses a document; only a wholly valid one replaces Appdata. False when refused.
    bool Processjson(std::string_view text);

    // A package id the store can be asked for: letters, digits, dots and underscores.
    static bool isValidPackage(std::string_view package);
    // The store page of a package ("" for an id that is not valid).
    static std::string appLink(const std::string& package);
    // Opens the store page through the platform's link opener.
    static void openStore(const std::string& package);

protected:
    void awake() override;
    void start() override;

private:
    eng::Routine download(std::string url);
};
