// A disk that a test can fill. While it lives, every SQLite file that is opened goes through it, and while it is
// full every write fails as SQLite's own files fail when the disk has no room left: with SQLITE_FULL where write()
// said ENOSPC, or, for a quota or a step other than a plain write, with an I/O error whose cause the file keeps.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace test {

class FullDisk {
public:
    FullDisk() : real_(sqlite3_vfs_find(nullptr)) {
        if (!real_ || real_->iVersion < 3) throw std::runtime_error("SQLite's own files are too old to wrap");
        Real() = real_;
        vfs_ = *real_;
        vfs_.zName = "tarvok-full-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        if (sqlite3_vfs_register(&vfs_, /*makeDflt=*/1) != SQLITE_OK) throw std::runtime_error("Cannot wrap SQLite");
    }
    ~FullDisk() {
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
        SetFailing(SQLITE_OK);
    }
    FullDisk(const FullDisk&) = delete;

    void SetFull(bool isFull) { SetFailing(isFull ? SQLITE_FULL : SQLITE_OK); }
    // While `status` is not SQLITE_OK, every write gives it, and the file keeps `cause` as its last errno.
    void SetFailing(int status, int cause = 0) {
        Cause() = cause;
        Status() = status;
    }

private:
    // Ours first, then the real file's own space.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        int lastErrno;  // Of its last failed write, as SQLite's own files keep it.
    };

    static std::atomic<int>& Status() {
        static std::atomic<int> status = SQLITE_OK;
        return status;
    }
    static std::atomic<int>& Cause() {
        static std::atomic<int> cause = 0;
        return cause;
    }
    static sqlite3_vfs*& Real() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* ours = reinterpret_cast<File*>(file);
        ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
        ours->lastErrno = 0;
        ours->base.pMethods = nullptr;
        const int status = Real()->xOpen(Real(), name, ours->real, flags, outFlags);
        if (ours->real->pMethods) ours->base.pMethods = Methods(ours->real->pMethods);
        return status;
    }

    // The real file's methods, with a write that fails while the disk is full.
    static const sqlite3_io_methods* Methods(const sqlite3_io_methods* real) {
        static sqlite3_io_methods methods = [real] {
            sqlite3_io_methods wrapped = *real;
            wrapped.xClose = [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); };
            wrapped.xRead = [](sqlite3_file* f, void* data, int size, sqlite3_int64 at) {
                return Inner(f)->pMethods->xRead(Inner(f), data, size, at);
            };
            wrapped.xWrite = [](sqlite3_file* f, const void* data, int size, sqlite3_int64 at) {
                if (const int status = Status(); status != SQLITE_OK) {
                    reinterpret_cast<File*>(f)->lastErrno = Cause();
                    return status;
                }
                return Inner(f)->pMethods->xWrite(Inner(f), data, size, at);
            };
            wrapped.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                return Inner(f)->pMethods->xTruncate(Inner(f), size);
            };
            wrapped.xSync = [](sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); };
            wrapped.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                return Inner(f)->pMethods->xFileSize(Inner(f), size);
            };
            wrapped.xLock = [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xLock(Inner(f), lock); };
            wrapped.xUnlock = [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xUnlock(Inner(f), lock); };
            wrapped.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
            };
            wrapped.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                const int lastErrno = reinterpret_cast<File*>(f)->lastErrno;
                if (op != SQLITE_FCNTL_LAST_ERRNO || lastErrno == 0) {
                    return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
                }
                *static_cast<int*>(arg) = lastErrno;
                return SQLITE_OK;
            };
            wrapped.xSectorSize = [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); };
            wrapped.xDeviceCharacteristics = [](sqlite3_file* f) {
                return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
            };
            wrapped.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return Inner(f)->pMethods->xShmMap(Inner(f), page, size, extend, out);
            };
            wrapped.xShmLock = [](sqlite3_file* f, int offset, int count, int flags) {
                return Inner(f)->pMethods->xShmLock(Inner(f), offset, count, flags);
            };
            wrapped.xShmBarrier = [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); };
            wrapped.xShmUnmap = [](sqlite3_file* f, int remove) {
                return Inner(f)->pMethods->xShmUnmap(Inner(f), remove);
            };
            wrapped.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int size, void** out) {
                return Inner(f)->pMethods->xFetch(Inner(f), at, size, out);
            };
            wrapped.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* page) {
                return Inner(f)->pMethods->xUnfetch(Inner(f), at, page);
            };
            return wrapped;
        }();
        return &methods;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
};

}  // namespace test
