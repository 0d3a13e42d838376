#include "site/row_spool.h"

namespace tangocho {

void RowSpool::Spill() {
  if (pending_.size() < kKeptBytes) return;
  Keep(pending_);
  // Kept, the next block of rows needs no new buffer; a buffer a huge row
  // made larger is given back.
  if (pending_.capacity() <= kReusedCapacity) {
    pending_.clear();
  } else {
    std::string().swap(pending_);
  }
}

void RowSpool::Keep(std::string_view block) {
  if (!scratch_tried_) {
    scratch_tried_ = true;
    (void)disk_.MakeScratchFile(&scratch_);  // none: kept in memory
  }
  // Once anything is kept in memory, the rest follows it there, in order.
  if (scratch_ && kept_.empty() &&
      scratch_->WriteAt(spilled_, block) == 0) {
    spilled_ += block.size();
    return;
  }
  kept_.append(block);
}

}  // namespace tangocho
