// The program's resources, embedded into the executable by the build and found by kind and name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ResourceKind { Bitmap, Icon, Cursor, Font, Script, Help };

// Names match regardless of case; a number is looked up as its decimal name. A resource that
// is not there is a programming error: std::runtime_error naming the kind and the name.
std::span<const std::uint8_t> findResource(ResourceKind kind, std::string_view name);
std::span<const std::uint8_t> findResource(ResourceKind kind, int number);
bool hasResource(ResourceKind kind, std::string_view name);
bool hasResource(ResourceKind kind, int number);

// The names of every embedded resource of one kind, as their files spell them, sorted.
std::vector<std::string> resourceNames(ResourceKind kind);

// "bitmap", "icon", ... for messages.
std::string_view resourceKindName(ResourceKind kind);

} // namespace platform
