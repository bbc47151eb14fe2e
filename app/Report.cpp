/*
 * Collects the player's counters, the scene's buildings and the engine's live counts into one JSON
 * document and writes it to a file. RunEnd::finish asks for it after the exit events and before
 * the shutdown, while the scene can still be read. The document type keeps keys in the order they
 * are added, so moving a statement in buildReport moves its entry in the file.
 */
#include "Report.h"

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/AudioMixer.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

#include <nlohmann/json.hpp>

#include <fstream>

std::string buildReport(const eng::Scene* scene) {
    using PM = PlayerManager;
    nlohmann::ordered_json doc;
    nlohmann::ordered_json stocks;
    stocks["coin"] = PM::coin;
    stocks["wood"] = PM::wood;
    stocks["food"] = PM::food;
    stocks["iron"] = PM::iron;
    stocks["woodboard"] = PM::woodboard;
    stocks["happy"] = PM::happy;
    stocks["stone"] = PM::stone;
    stocks["gold"] = PM::gold;
    stocks["ruby"] = PM::ruby;
    stocks["diamond"] = PM::diamond;
    stocks["oil"] = PM::oil;
    stocks["bolt"] = PM::bolt;
    stocks["car"] = PM::car;
    stocks["ship"] = PM::ship;
    doc["stocks"] = stocks;
    nlohmann::ordered_json caps;
    caps["worker"] = PM::worker;
    caps["workerAll"] = PM::workerAll;
    caps["peopleuse"] = PM::peopleuse;
    caps["people"] = PM::people;
    caps["electricUse"] = PM::electricUse;
    caps["electric"] = PM::electric;
    doc["capacities"] = caps;
    doc["hallLevel"] = PM::hallLevel;
    // Made as arrays from the start: a default JSON value is null, and a town without buildings
    // would otherwise be written as null, not [].
    nlohmann::ordered_json buildings = nlohmann::ordered_json::array();
    nlohmann::ordered_json constructions = nlohmann::ordered_json::array();
    if (scene) {
        for (BuildingBean* b : scene->findObjectsOfType<BuildingBean>(true)) {
            nlohmann::ordered_json entry;
            entry["id"] = b->idBuilding;
            entry["tag"] = b->gameObject()->tag();
            entry["level"] = b->level;
            buildings.push_back(entry);
            // A building under construction appears in both lists; its id links the two entries.
            if (b->isConstructionRunning()) {
                nlohmann::ordered_json c;
                c["id"] = b->idBuilding;
                // The end time comes from the saved data under the building's own key, not from a
                // field of the building.
                c["end"] = eng::SaveFile::load(b->buildingTimeEndKey(), eng::DateTime{}).toString();
                constructions.push_back(c);
            }
        }
    }
    doc["buildings"] = buildings;
    doc["constructions"] = constructions;
    nlohmann::ordered_json live;
    // Without a scene the counts are 0, so the keys are present either way.
    live["objects"] = scene ? scene->objectCount() : 0;
    live["components"] = scene ? scene->componentCount() : 0;
    live["routines"] = scene ? scene->routineCount() : 0;
    eng::Presentation* presentation = eng::Presentation::current();
    live["tweens"] = presentation ? presentation->tweens().activeCount() : 0;
    live["sounds"] = eng::AudioMixer::current().soundsPlaying();
    doc["live"] = live;
    // Indents by two spaces. dump throws on text that is not valid UTF-8, which matters for the
    // tags above.
    return doc.dump(2);
}

bool writeReport(const std::string& path, const eng::Scene* scene) {
    // Replaces an earlier report at the same path. The folder must exist, as opening a stream does
    // not create it.
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        eng::Log::error("Cannot write the report to " + path);
        return false;
    }
    out << buildReport(scene) << '\n';
    return static_cast<bool>(out);
}
