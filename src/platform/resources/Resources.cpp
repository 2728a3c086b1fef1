// Finding embedded resources by kind and case-insensitive name.
#include "platform/resources/Resources.h"

#include "platform/TextCase.h"
#include "platform/resources/EmbeddedResources.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// Scans every embedded resource in table order and returns the first whose kind matches and whose
// name matches ignoring case, so of two entries differing only in case the earlier one is always
// found; null when none matches.
const detail::EmbeddedResource* lookup(ResourceKind kind, std::string_view name) {
    for (const auto& resource : detail::embeddedResources()) {
        if (resource.kind == kind && equalIgnoringCase(resource.name, name))
            return &resource;
    }
    return nullptr;
}

} // namespace

std::string_view resourceKindName(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Bitmap:
        return "bitmap";
    case ResourceKind::Icon:
        return "icon";
    case ResourceKind::Cursor:
        return "cursor";
    case ResourceKind::Font:
        return "font";
    case ResourceKind::Script:
        return "script";
    case ResourceKind::Help:
        return "help";
    }
    // Reached only for a value outside the enumerators above, such as one made by a cast.
    return "resource";
}

std::span<const std::uint8_t> findResource(ResourceKind kind, std::string_view name) {
    const auto* resource = lookup(kind, name);
    if (resource == nullptr) {
        // For example, a missing icon named "Main" gives: missing icon resource "Main".
        throw std::runtime_error("missing " + std::string(resourceKindName(kind)) + " resource \"" +
                                 std::string(name) + "\"");
    }
    return {resource->data, resource->size};
}

std::span<const std::uint8_t> findResource(ResourceKind kind, int number) {
    // The number becomes its decimal spelling: 101 is looked up as "101", -1 as "-1".
    return findResource(kind, std::to_string(number));
}

bool hasResource(ResourceKind kind, std::string_view name) {
    return lookup(kind, name) != nullptr;
}

bool hasResource(ResourceKind kind, int number) {
    return hasResource(kind, std::to_string(number));
}

std::vector<std::string> resourceNames(ResourceKind kind) {
    std::vector<std::string> names;
    for (const auto& resource : detail::embeddedResources()) {
        if (resource.kind == kind)
            names.emplace_back(resource.name);
    }
    // Sorts by byte value, so case counts here: "Zeta" comes before "alpha".
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace platform
