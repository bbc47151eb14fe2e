/*
 * Replaces sound output with bookkeeping: clip lengths are read from the WAVE files, and starting
 * a sound turns its length into an end time on the mixer's own clock. That clock moves only in
 * beforeUpdate, which also drops sounds whose time has come. Gain and pan are kept per instance so
 * they can be read back.
 */
#include "platform/headless/AudioMixerHeadless.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

namespace eng {

namespace {

// The list is cut in blocks: on reaching 8192 entries it loses the oldest 4096, so most requests
// move nothing.
constexpr std::size_t kRequestsKept = 4096;
// The clock never reaches this, so such a sound stays until it is stopped or finishAll drops it.
constexpr double kForever = std::numeric_limits<double>::infinity();

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// Seconds of sound in a RIFF/WAVE file: its data chunk's bytes over the format's bytes per
// second; 0 when the file is no readable WAVE.
double wavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return 0.0;
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return 0.0;
            byteRate = le32(fmt + 8);
            // Skips the rest of the chunk and the pad byte after an odd size: 18 leaves 2 bytes,
            // 17 leaves 1 and the pad.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The length comes from the chunk's stated size, without reading samples: 176400 bytes
            // at 88200 per second are 2 seconds. A data chunk ahead of the format gives 0.
            return byteRate > 0 ? static_cast<double>(size) / byteRate : 0.0;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    return 0.0;
}

} // namespace

bool AudioMixerHeadless::hasSound(const std::string& group) const { return clipSeconds(group) > 0.0; }

void AudioMixerHeadless::onRequest(const AudioRequest& request) {
    bool playKind = request.kind == AudioRequest::Kind::Play || request.kind == AudioRequest::Kind::PlayAt ||
                    request.kind == AudioRequest::Kind::PlayFollowing;
    // Counted apart from the list, so trimming it does not lower the counts.
    if (playKind) ++playRequests_[request.name];
    // A day of play asks for thousands of sounds: the record keeps the latest.
    if (requests_.size() >= 2 * kRequestsKept)
        requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(kRequestsKept));
    requests_.push_back(request);
}

void AudioMixerHeadless::clearRequests() {
    requests_.clear();
    playRequests_.clear();
}

int AudioMixerHeadless::playRequests(const std::string& group) const {
    auto it = playRequests_.find(group);
    return it == playRequests_.end() ? 0 : it->second;
}

void AudioMixerHeadless::loadClips() {
    clipSeconds_.clear();
    for (const auto& group : manifest().groups) {
        const std::string path = manifest().folder + "/" + group.file;
        const double seconds = wavSeconds(path);
        // A clip that fails gets no entry, so hasSound is false and startInstance refuses it.
        if (seconds > 0.0) clipSeconds_[group.name] = seconds;
        else Log::warning("sound " + group.name + " not loaded from " + path + ": no readable WAVE clip");
    }
}

double AudioMixerHeadless::clipSeconds(const std::string& group) const {
    auto it = clipSeconds_.find(group);
    return it == clipSeconds_.end() ? 0.0 : it->second;
}

void AudioMixerHeadless::finishAll() {
    // A sound without an end time is inactive, so this ends loops too.
    endsAt_.clear();
    update();
}

bool AudioMixerHeadless::startInstance(const Instance& instance) {
    const double seconds = clipSeconds(instance.group->name);
    if (seconds <= 0.0) return false;
    endsAt_[instance.id] = instance.group->loop || !soundsEnd_ ? kForever : now_ + seconds;
    return true;
}

// The applied gain and pan stay readable until the next beforeUpdate.
void AudioMixerHeadless::stopInstance(const Instance& instance) { endsAt_.erase(instance.id); }

bool AudioMixerHeadless::instanceActive(const Instance& instance) const {
    ++work_;
    auto it = endsAt_.find(instance.id);
    return it != endsAt_.end() && now_ < it->second;
}

void AudioMixerHeadless::applyInstance(const Instance& instance) {
    ++work_;
    applied_[instance.id] = Applied{instance.group->name, gainOf(instance), panOf(instance)};
}

void AudioMixerHeadless::beforeUpdate() {
    // Starts from the number of entries the two sweeps below go over.
    work_ = static_cast<int>(endsAt_.size() + applied_.size());
    // Sounds play on real time, as the window's do; a new engine starts its clock again.
    const double real = Time::realtimeSinceStartup();
    // The first update only notes the time. If real time falls from 50 to 0, nothing is added and
    // counting goes on from 0.
    if (lastReal_ >= 0.0 && real > lastReal_) now_ += real - lastReal_;
    lastReal_ = real;
    std::erase_if(endsAt_, [&](const auto& entry) { return entry.second <= now_; });
    // Must follow the sweep above, so a sound's placement goes in the same update as its end time.
    std::erase_if(applied_, [&](const auto& entry) { return endsAt_.count(entry.first) == 0; });
}

void AudioMixerHeadless::tick() { lastUpdateWork_ = work_; }

float AudioMixerHeadless::lastGain(const std::string& group) const {
    for (auto it = applied_.rbegin(); it != applied_.rend(); ++it)
        if (it->second.group == group) return it->second.gain;
    // No gain is known for this group.
    return -1.0f;
}

float AudioMixerHeadless::lastPan(const std::string& group) const {
    for (auto it = applied_.rbegin(); it != applied_.rend(); ++it)
        if (it->second.group == group) return it->second.pan;
    return 0.0f;
}

} // namespace eng
