// A file system for the tests that shows a folder's files read-only and answers every lookup
// below its root late, or never: a drive that is slow or hangs, as a network share or a disk
// that is going away can. The root itself answers at once, so that it can be mounted. Files keep
// the inode numbers and times their source has.
//   tarnveil-slowfs SOURCE MOUNTPOINT (--delay MILLISECONDS | --never) [--ctime-is-mtime]
//                   [--fail-reads-while FILE]
// --ctime-is-mtime: every file's change time is its modification time, as sshfs and other file
// systems served by a program show it. --fail-reads-while FILE: while FILE exists, every read of
// a file fails with EIO, as a failing disk's does, its lookups answered still.
// It runs in the foreground until it is killed; unmounting is up to whoever mounted it.
#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static const char* source;
static long delayMilliseconds = -1; // -1: never answers
static int changeTimeIsModificationTime = 0;
static const char* failReadsWhile; // NULL: reads never fail

// Waits as long as lookups take here; an error when the asker gave up meanwhile (a process that
// ends is not held up by a request it will never read the answer of).
static int answerLate(const char* path) {
    if (strcmp(path, "/") == 0) {
        return 0;
    }
    const struct timespec step = {0, 10 * 1000000};
    for (long waited = 0; delayMilliseconds < 0 || waited < delayMilliseconds; waited += 10) {
        if (fuse_interrupted()) {
            return -EINTR;
        }
        nanosleep(&step, NULL);
    }
    return 0;
}

static int realPath(const char* path, char* real) {
    return snprintf(real, PATH_MAX, "%s%s", source, path) < PATH_MAX ? 0 : -ENAMETOOLONG;
}

static int slowGetattr(const char* path, struct stat* status, struct fuse_file_info* file) {
    (void)file;
    const int late = answerLate(path);
    if (late != 0) {
        return late;
    }
    char real[PATH_MAX];
    if (realPath(path, real) != 0) {
        return -ENAMETOOLONG;
    }
    if (lstat(real, status) != 0) {
        return -errno;
    }
    if (changeTimeIsModificationTime) {
        status->st_ctim = status->st_mtim;
    }
    return 0;
}

static int slowReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset,
                       struct fuse_file_info* file, enum fuse_readdir_flags flags) {
    (void)offset;
    (void)file;
    (void)flags;
    char real[PATH_MAX];
    if (realPath(path, real) != 0) {
        return -ENAMETOOLONG;
    }
    DIR* folder = opendir(real);
    if (folder == NULL) {
        return -errno;
    }
    for (struct dirent* entry = readdir(folder); entry != NULL; entry = readdir(folder)) {
        fill(buffer, entry->d_name, NULL, 0, 0);
    }
    closedir(folder);
    return 0;
}

static int slowOpen(const char* path, struct fuse_file_info* file) {
    char real[PATH_MAX];
    if (realPath(path, real) != 0) {
        return -ENAMETOOLONG;
    }
    const int fd = open(real, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -errno;
    }
    file->fh = (uint64_t)fd;
    return 0;
}

static int slowRead(const char* path, char* buffer, size_t size, off_t offset,
                    struct fuse_file_info* file) {
    (void)path;
    if (failReadsWhile != NULL && access(failReadsWhile, F_OK) == 0) {
        return -EIO;
    }
    const ssize_t got = pread((int)file->fh, buffer, size, offset);
    return got < 0 ? -errno : (int)got;
}

static int slowRelease(const char* path, struct fuse_file_info* file) {
    (void)path;
    close((int)file->fh);
    return 0;
}

static void* slowInit(struct fuse_conn_info* connection, struct fuse_config* config) {
    (void)connection;
    // Every lookup reaches the file system: nothing the kernel kept answers in its place.
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    // A request its asker gives up on is interrupted here (fuse_interrupted).
    config->intr = 1;
    // Inode numbers are the source's, as the other attributes are: a file keeps its identity.
    config->use_ino = 1;
    return NULL;
}

static const struct fuse_operations operations = {
    .getattr = slowGetattr,
    .readdir = slowReaddir,
    .open = slowOpen,
    .read = slowRead,
    .release = slowRelease,
    .init = slowInit,
};

static int usage(const char* program) {
    fprintf(stderr,
            "usage: %s SOURCE MOUNTPOINT (--delay MILLISECONDS | --never) [--ctime-is-mtime] "
            "[--fail-reads-while FILE]\n",
            program);
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        return usage(argv[0]);
    }
    source = argv[1];
    int delayGiven = 0;
    for (int i = 3; i < argc; ++i) {
        if (strcmp(argv[i], "--never") == 0) {
            delayMilliseconds = -1;
            delayGiven = 1;
        } else if (strcmp(argv[i], "--delay") == 0 && i + 1 < argc) {
            delayMilliseconds = atol(argv[++i]);
            delayGiven = 1;
        } else if (strcmp(argv[i], "--ctime-is-mtime") == 0) {
            changeTimeIsModificationTime = 1;
        } else if (strcmp(argv[i], "--fail-reads-while") == 0 && i + 1 < argc) {
            failReadsWhile = argv[++i];
        } else {
            return usage(argv[0]);
        }
    }
    if (!delayGiven) {
        return usage(argv[0]);
    }
    // In the foreground, several requests at a time, each given up when its asker is interrupted.
    char* arguments[] = {argv[0], argv[2], "-f", "-o", "ro", NULL};
    return fuse_main(5, arguments, &operations, NULL);
}
