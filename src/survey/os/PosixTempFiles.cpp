// The table of temporary outputs: fixed slots, each filled before it is marked in use, so that a
// signal arriving at any moment sees only whole names.
#include "survey/os/TempFiles.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace {

constexpr int SlotCount = 8;
constexpr std::size_t MaxPath = 4096;

struct TSlot {
  char Path[MaxPath];
  volatile std::sig_atomic_t InUse;
};

TSlot Slots[SlotCount];

void RegisterTempFile(const char* Path) noexcept {
  const std::size_t Length = std::strlen(Path);
  // The closing zero takes a byte too: a length of 4095 just fills Path, and 4096 is turned away.
  if (Length >= MaxPath)
    return;
  for (TSlot& Slot : Slots) {
    if (Slot.InUse)
      continue;
    std::memcpy(Slot.Path, Path, Length + 1);
    // InUse is volatile but Path is not, so without this fence the compiler could move the copy
    // past the flag, and a handler could unlink half a name.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    Slot.InUse = 1;
    return;
  }
}

}  // namespace

int CreateTempFile(char* Template, int Flags) noexcept {
  sigset_t Held, Before;
  sigemptyset(&Held);
  for (const int Signal : {SIGINT, SIGTERM, SIGHUP})
    sigaddset(&Held, Signal);
  sigprocmask(SIG_BLOCK, &Held, &Before);
  const int Fd = mkostemp(Template, Flags);
  // Saved at once, because registering, restoring the mask and a handler that runs on its return
  // may each change errno.
  const int Failure = errno;
  if (Fd >= 0)
    RegisterTempFile(Template);
  // Puts back the caller's own mask, so a signal it had already blocked stays blocked. One that
  // arrived meanwhile is delivered here, with the slot already filled.
  sigprocmask(SIG_SETMASK, &Before, nullptr);
  errno = Failure;
  return Fd;
}

void UnregisterTempFile(const char* Path) noexcept {
  for (TSlot& Slot : Slots) {
    if (Slot.InUse && std::strcmp(Slot.Path, Path) == 0) {
      Slot.InUse = 0;
      return;
    }
  }
}

void RemoveRegisteredTempFiles() noexcept {
  for (TSlot& Slot : Slots) {
    if (Slot.InUse)
      unlink(Slot.Path);
  }
}
