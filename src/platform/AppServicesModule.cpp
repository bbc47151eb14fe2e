/*
 * Passes the engine's two frame hooks on to whichever HTTP client and mixer are current.
 */
#include "platform/AppServicesModule.h"

#include "platform/AudioMixer.h"
#include "platform/HttpClient.h"

namespace eng {

void AppServicesModule::beginFrame() { HttpClient::current().pump(); }

void AppServicesModule::afterLateUpdate() { AudioMixer::current().update(); }

} // namespace eng
