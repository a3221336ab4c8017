#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs `body`, a part of a test that needs permissions to bind, as an unprivileged user. A
// superuser (as in CI) runs it in a child process that first hands `ownedFolders`, with all they
// hold, to the user "nobody" and then becomes that user; the test fails when a check in the child
// failed (its messages are printed as usual). Anyone else runs `body` in this process.
void asUnprivilegedUser(const std::vector<std::string>& ownedFolders,
                        const std::function<void()>& body);
