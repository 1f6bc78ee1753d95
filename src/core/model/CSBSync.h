// The mix-in that gives a model node its change counters for handheld synchronisation.
#pragma once

#include "core/model/SyncPair.h"

// Mix-in carrying the change counters compared on handheld synchronisation.
class CSBSync {
public:
    SyncPair& Sync() { return m_sync; }
    const SyncPair& Sync() const { return m_sync; }
    void Touch() { m_sync.Touch(); }

private:
    SyncPair m_sync;
};
