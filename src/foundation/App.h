// One promoted app of the downloaded list: its title, store package and picture address.
#pragma once

#include <string>

class App {
public:
    App() = default;
    App(int id, std::string name, std::string package, std::string icon, int priority)
        : id(id), name(std::move(name)), package(std::move(package)), icon(std::move(icon)), priority(priority)
    {
    }

    int Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Package() const { return package; }
    const std::string& Icon() const { return icon; }
    int Priority() const { return priority; }

    int id = 0;
    std::string name;
    std::string package;
    std::string icon;
    // Read and kept; the list's order comes from the shuffle.
    int priority = 0;
};
