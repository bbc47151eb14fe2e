// The cargo-ship yard: a shipyard with its own tables and tech row.
#pragma once

#include "buildings/Shipyard.h"

class CargoShipFactory : public Shipyard {
public:
    static const Spec kSpec;
    const Spec& spec() const override { return kSpec; }
};
