/*
 * Splits a web address into scheme and host by hand and refuses whatever does not fit its narrow
 * grammar. Parse cuts the text at "://", then at the first '/', '?' or '#', then at the port's
 * colon, and has IsHost and IsPort check the pieces.
 */
#include "platform/net/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace tg {
namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsNameChar(char c) { return IsAlpha(c) || IsDigit(c) || c == '.' || c == '-' || c == '_' || c == '~'; }

// "[]" fails, as it is too short for the first case and brackets are not name characters. Within
// brackets only the characters are checked, not the address's form. An '@' fits neither case,
// which rules out a user part.
bool IsHost(std::string_view host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return std::all_of(host.begin() + 1, host.end() - 1, [](char c) { return IsHex(c) || c == ':' || c == '.'; });
    return !host.empty() && std::all_of(host.begin(), host.end(), IsNameChar);
}

bool IsPort(std::string_view port) {
    // Five digits at most keep stol within range; 65535 passes and 65536 does not. "host:" with an
    // empty port is accepted.
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) return false;
    return port.empty() || std::stol(std::string(port)) <= 65535;
}

} // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return std::nullopt;
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return std::nullopt;
    const std::string_view scheme = url.substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(), [](char c) { return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; }))
        return std::nullopt;
    std::string_view authority = url.substr(colon + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    std::string_view host = authority, port;
    // The last colon outside an IPv6 address's brackets starts the port.
    if (const std::size_t portColon = authority.rfind(':');
        portColon != std::string_view::npos && authority.find(']', portColon) == std::string_view::npos) {
        // "[::1]:8080" splits into "[::1]" and "8080"; in "[::1]" a bracket follows the last
        // colon, so it stays whole.
        host = authority.substr(0, portColon);
        port = authority.substr(portColon + 1);
    }
    if (!IsHost(host) || !IsPort(port)) return std::nullopt;
    WebAddress address{std::string(scheme), std::string(host)};
    std::transform(address.scheme.begin(), address.scheme.end(), address.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return address;
}

} // namespace tg
