/*
 * Passes the name on unchanged, so the front end's readiness check applies here too.
 */
#include "foundation/AudioMasterPlay.h"

#include "foundation/AudioMasterManager.h"

void AudioMasterPlay::PlayAudio(const std::string& name) { AudioMasterManager::Shot(name); }

void AudioMasterPlay::StopAudio(const std::string& name) { AudioMasterManager::Stop(name); }
