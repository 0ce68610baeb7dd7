// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PendingRemovals.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

// A slot is free, being filled or emptied by its owner, or armed: only an armed slot is read by
// the handler, and its path is complete before it is armed.
enum : int { Free, Busy, Armed };

struct TSlot {
    std::atomic<int> State{Free};
    TRemoval Kind = TRemoval::File;
    char Path[4096] = {};
};

// A handful is plenty: the runtime folder and one temporary file at a time.
TSlot Slots[8];

static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots");

extern "C" void RemoveAndDie(int Signal) {
    const int Saved = errno;
    RemovePendingNow();
    errno = Saved;
    // Dies of the signal once the handler returns: the signal stays blocked until then.
    ::signal(Signal, SIG_DFL);
    ::raise(Signal);
}

}  // namespace

int AddPendingRemoval(const char* Path, TRemoval Kind) {
    const size_t Length = std::strlen(Path);
    if (Length >= sizeof TSlot::Path) return -1;
    for (int I = 0; I < int(std::size(Slots)); ++I) {
        int Expected = Free;
        if (!Slots[I].State.compare_exchange_strong(Expected, Busy)) continue;
        std::memcpy(Slots[I].Path, Path, Length + 1);
        Slots[I].Kind = Kind;
        Slots[I].State.store(Armed, std::memory_order_release);
        return I;
    }
    return -1;
}

void ForgetPendingRemoval(int Slot) {
    if (Slot < 0 || Slot >= int(std::size(Slots))) return;
    Slots[Slot].State.store(Busy);
    Slots[Slot].Path[0] = '\0';
    Slots[Slot].State.store(Free, std::memory_order_release);
}

void RemovePendingNow() {
    for (TSlot& Slot : Slots) {
        int Expected = Armed;
        if (!Slot.State.compare_exchange_strong(Expected, Busy, std::memory_order_acquire))
            continue;
        if (Slot.Kind == TRemoval::File)
            ::unlink(Slot.Path);
        else
            ::rmdir(Slot.Path);
        Slot.State.store(Free, std::memory_order_release);
    }
}

void RemovePendingOnSignals() {
    for (const int Signal : Signals) {
        struct sigaction Old {};
        if (::sigaction(Signal, nullptr, &Old) != 0 || Old.sa_handler == SIG_IGN) continue;
        struct sigaction New {};
        New.sa_handler = RemoveAndDie;
        sigemptyset(&New.sa_mask);
        for (const int Other : Signals) sigaddset(&New.sa_mask, Other);
        ::sigaction(Signal, &New, nullptr);
    }
}

TSignalsHeld::TSignalsHeld() {
    sigset_t Held;
    sigemptyset(&Held);
    for (const int Signal : Signals) sigaddset(&Held, Signal);
    ::pthread_sigmask(SIG_BLOCK, &Held, &Saved_);
}

TSignalsHeld::~TSignalsHeld() {
    ::pthread_sigmask(SIG_SETMASK, &Saved_, nullptr);
}
