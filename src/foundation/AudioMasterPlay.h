// Forwards play and stop of a named sound to the sound front end, for button and animation
// bindings.
#pragma once

#include "platform/Component.h"

#include <string>

class AudioMasterPlay : public eng::Component {
public:
    void PlayAudio(const std::string& name);
    void StopAudio(const std::string& name);
};
