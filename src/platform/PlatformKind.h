// Which kind of device the game runs on; store links differ per kind.
#pragma once

namespace eng {

enum class PlatformKind { Desktop, Android, IPhone };

const char* platformKindName(PlatformKind kind);

} // namespace eng
