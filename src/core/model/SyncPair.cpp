// Marking a node synchronised, settling its counters, and comparing them with a peer's.
#include "core/model/SyncPair.h"

#include <algorithm>

bool SyncPair::MarkSynchronised() {
    if (!Changed()) {
        return false;
    }
    synchronised = current;
    return true;
}

bool SyncPair::Settle() {
    const bool differed = Changed();
    // Both counters take the larger value, so Changed() is false afterwards; e.g. current 4 and
    // synchronised 6 leave both at 6 and return true.
    current = synchronised = std::max(current, synchronised);
    return differed;
}

SyncPair::Comparison SyncPair::Compare(std::uint32_t peer) const {
    // A side counts as changed when its count exceeds the synchronised one; e.g. synchronised 3,
    // current 4 and peer 5 give ChangedOnBoth.
    if (synchronised < current && synchronised < peer) {
        return ChangedOnBoth;
    }
    if (synchronised == current && synchronised < peer) {
        return ChangedOnPeer;
    }
    if (peer == synchronised && synchronised < current) {
        return ChangedHere;
    }
    return Unchanged;
}
