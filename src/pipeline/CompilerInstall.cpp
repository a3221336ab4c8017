/*
 * Finds a package-manager command that installs a C compiler, from the text of os-release, and can
 * start the desktop's installer instead. The ID comes first, then each word of ID_LIKE in order,
 * and each is matched against a fixed table. So a derivative whose own ID is not listed falls back
 * to the family it names.
 */
#include "pipeline/CompilerInstall.h"

#include "platform/Characters.h"
#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/Os.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Systems by the ID that os-release gives them, and how each installs a C compiler.
constexpr std::pair<std::string_view, std::string_view> installCommands[] = {
    {"debian", "sudo apt install build-essential"},
    {"ubuntu", "sudo apt install build-essential"},
    {"fedora", "sudo dnf install gcc"},
    {"rhel", "sudo dnf install gcc"},
    {"centos", "sudo dnf install gcc"},
    {"arch", "sudo pacman -S --needed base-devel"},
    {"opensuse", "sudo zypper install gcc"},
    {"suse", "sudo zypper install gcc"},
    {"alpine", "sudo apk add build-base"},
    {"void", "sudo xbps-install base-devel"},
};

// The value of `name` in os-release's "NAME=value" lines, its quotes removed.
std::string releaseField(std::string_view text, std::string_view name) {
    // Walks the text line by line; the last line needs no line break.
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        // The name must be followed directly by '=', so "ID" does not match an "ID_LIKE=" line;
        // the first matching line wins.
        if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == '=') {
            std::string_view value = line.substr(name.size() + 1);
            // One pair of matching quotes is stripped, so ID="rhel" gives rhel; a value whose
            // quotes do not match is kept whole.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return std::string(value);
        }
        start = end + 1;
    }
    return {};
}

} // namespace

std::string compilerInstallCommandFor(std::string_view osRelease) {
    // ID_LIKE may name several systems separated by spaces, such as "rhel centos fedora"; putting
    // ID first lets a listed ID win over its family.
    std::vector<std::string> systems = splitAtCharacters(releaseField(osRelease, "ID"), {" "});
    for (std::string& like : splitAtCharacters(releaseField(osRelease, "ID_LIKE"), {" "})) {
        systems.push_back(std::move(like));
    }
    // For each system in order, the whole table is tried; the first hit is returned.
    for (const std::string& system : systems) {
        for (const auto& [id, command] : installCommands) {
            // openSUSE's IDs carry their edition: "opensuse-tumbleweed", "opensuse-leap".
            if (system == id || system.starts_with(std::string(id) + "-")) {
                return std::string(command);
            }
        }
    }
    return {};
}

bool startCompilerInstall() {
    const os::Command install = os::toolsInstall();
    ChildSpec installer;
    installer.program = install.program;
    installer.arguments = install.arguments;
    const StartedChild child = startChild(installer);
    if (child.started()) {
        // The exit is watched with a handler that does nothing: the installer's outcome is not
        // used here.
        whenExited(child.pid, [](ExitStatus) {});
    }
    return child.started();
}

std::string compilerInstallCommand() {
    // The first os-release file that can be read decides, even when it names no known system; the
    // second is read only when the first cannot be.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        if (const auto text = readUtf8File(path)) {
            return compilerInstallCommandFor(*text);
        }
    }
    return {};
}
