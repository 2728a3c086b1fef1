// The table of embedded resources that the build generates from the files of resources/.
#pragma once

#include "platform/resources/Resources.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::detail {

struct EmbeddedResource {
    ResourceKind kind;
    const char* name; // the file name without its extension, as the file spells it
    const std::uint8_t* data;
    std::size_t size;
};

std::span<const EmbeddedResource> embeddedResources();

} // namespace platform::detail
