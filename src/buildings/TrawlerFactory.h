// The trawler yard: a shipyard with its own tables and tech row.
#pragma once

#include "buildings/Shipyard.h"

class TrawlerFactory : public Shipyard {
public:
    static const Spec kSpec;
    const Spec& spec() const override { return kSpec; }
};
