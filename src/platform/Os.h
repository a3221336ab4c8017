#pragma once

#include "platform/Descriptor.h"
#include "platform/ProcessTable.h"

#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// What differs between the systems the launcher is made for, in one place.
//
// The system's calls: each has a Linux form (OsLinux.cpp) and a POSIX form (OsPosix.cpp) that any
// POSIX system can run. The build takes the POSIX forms on every system but Linux, and on Linux
// too when configured with TARNVEIL_POSIX_FALLBACKS=ON, which is how the suite proves them. What a
// POSIX form cannot do is said beside it.
//
// The desktop's conventions (where a user's files and Steam are kept, the build tools, the words
// that name them): OsDesktopLinux.cpp, or OsDesktopMac.cpp on macOS, which is written but has
// never been compiled.
namespace os {

// Files

// Whether the entry `name` of the open folder `folder`, which `entry` describes (lstat), is where
// another file system, or another view of one (a bind mount), is mounted. `listedInode` is the
// inode the folder's listing gives for the entry (dirent's d_ino), 0 when not at hand. Linux:
// statx's mount-root attribute. POSIX: the entry's device differs from the folder's, or the
// listing's inode differs from the entry's own, since a listing shows the folder a mount covers
// (the folder is listed once more when `listedInode` is 0).
bool isMountPoint(int folder, const char* name, const struct stat& entry, ino_t listedInode);

// Renames the entry at `from` itself (never what a link points to) to `to`, unless an entry is at
// `to`. Returns 0, or the system's error (EEXIST when `to` is taken). Linux: renameat2 with
// RENAME_NOREPLACE, one step. POSIX: a hard link at `to`, which fails when `to` is taken, then
// `from` removed, so that for a moment the entry has both names; an entry that takes no hard link
// (a folder, a file system without links) is renamed after a look that `to` is free, which an
// entry another process puts at `to` in between would lose to.
int renameWithoutReplacing(const std::string& from, const std::string& to);

// Copies what is left of the file `in`, `size` bytes when it was looked at, to `out`, each from
// its current offset. False on an error. Linux: copy_file_range, in the kernel (sharing
// blocks where the file system can), through a buffer where it is not offered between the two
// files. POSIX: through a buffer.
bool copyFileBytes(int in, int out, off_t size);

// Processes

// A new pipe whose ends both close on exec. Returns 0, or the system's error. Linux: pipe2, one
// step. POSIX: pipe, then each end marked, so that a child another thread starts in between
// inherits the ends unless it closes what it was not handed, as every `startChild` child does.
int openPipe(Descriptor& readEnd, Descriptor& writeEnd);

// Adds to `actions` the closing of every descriptor from `first` on. Returns 0, or the error.
// Linux: one closefrom action. POSIX: a close action for each descriptor open now, up to the
// limit of open descriptors; one another thread opens later without close-on-exec stays open in
// the child (the launcher opens every descriptor close-on-exec).
int addCloseFrom(posix_spawn_file_actions_t& actions, int first);

// Makes this process the one that the orphans of its descendants are handed to, so that they
// stay its descendants. False where the system cannot (POSIX: always): an orphan then goes to
// the system's first process, and only one still in the caller's process group can be found.
bool adoptOrphans();

// A handle that knows the process `pid`, which need not be a child of this one, as long as the
// handle is open, also once the process has ended and its number is taken by another. Linux: a
// pidfd, which polls readable once the process has ended. POSIX: nothing: the number alone
// tells the process (platform/FollowedProcess.h).
Descriptor openProcessHandle(pid_t pid);

// Keeps this process from leaving a core dump when a signal ends it. Linux: not dumpable, which
// a crash collector the kernel pipes cores to respects too, and a core size limit of 0. POSIX:
// the core size limit of 0 alone.
void disableCoreDumps();

// Gives this process the name of its executable's file where process lists show a short name
// (ps, top, a desktop's system monitor), for a program started as `programToRestart`, whose
// file is named "exe" there. Linux: the name the kernel keeps, cut to its first 15 bytes as it is
// for every program. POSIX: nothing (the name is already the file's).
void nameAfterExecutable();

// Remembers how this program was started, for `executablePath`: call it first thing in `main`
// with argv[0], before any change of the working folder.
void rememberInvocation(const char* argv0);

// The running program's executable, links resolved; empty when it cannot be told. Linux:
// /proc/self/exe. POSIX: argv[0] as `rememberInvocation` was told it, looked up in PATH when it
// holds no "/": a program started with an argv[0] of another's is not found.
std::string executablePath();

// What to start to run this very program again (the launcher's helper processes). Linux:
// /proc/self/exe, the running file also once an update has replaced it. POSIX: the path of
// `executablePath`, which then starts the update.
std::string programToRestart();

// The process table

// Every live process (zombies, which have ended, are left out). A snapshot: processes come and
// go while it is read. Linux: /proc. POSIX: what `ps -A -o pid=,ppid=,pgid=,stat=,args=` prints
// (the ps of the system's standard utilities, whatever PATH holds); a blank inside an argument
// cannot be told from one between arguments, and the ps process itself is left out.
std::vector<ProcessEntry> listProcesses();

// The live processes, other than this one, that hold a descriptor open on the folder or file at
// `path` (the same file, by device and inode), lowest id first. Linux: /proc's descriptor links.
// POSIX: what the standard utility fuser names, which also counts a process whose working folder
// `path` is.
std::vector<ProcessEntry> processesHoldingOpen(const std::string& path);

// The desktop's conventions

// Where a user's programs keep their data (Linux: $XDG_DATA_HOME, by default ~/.local/share),
// their logs ($XDG_STATE_HOME, ~/.local/state) and their settings ($XDG_CONFIG_HOME, ~/.config),
// for the home folder `home`. An XDG variable counts only when it holds an absolute path.
std::string dataFolder(const std::string& home);
std::string logFolder(const std::string& home);
std::string settingsFolder(const std::string& home);

// Every folder Steam may keep itself in under `home`, the default one first.
std::vector<std::string> steamRoots(const std::string& home);

// The launcher's resource folder for its executable at `executable` (Linux:
// <prefix>/share/tarnveil-launcher for <prefix>/bin/<program>).
std::string resourceFolder(const std::string& executable);

// A program and its arguments.
struct Command {
    std::string program; // a path, or a name looked up in PATH
    std::vector<std::string> arguments;
};

// Whether the build's compiler is installed (Linux: `cc` on PATH, looked up as a shell looks up a
// command), and the program that asks the system to install it (started without waiting).
bool compilerInstalled();
Command toolsInstall();

// The window's texts that name the build tools and the hardware, in this system's words; both
// systems' forms are marked for translation.
extern const char* const toolsMissingText;
extern const char* const versionLeadText;

} // namespace os
