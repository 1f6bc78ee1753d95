// Resolves every duplicate of an import the same way, chosen before it starts.
#pragma once

#include "core/importing/DuplicateResolver.h"

// Resolves every duplicate the same way: the command line's --on-duplicate.
class FixedDuplicateResolver : public DuplicateResolver {
public:
    explicit FixedDuplicateResolver(DuplicateChoice choice) : m_choice(choice) {}

    DuplicateDecision Resolve(const CRecipe&, const CRecipe&) override { return {m_choice, true}; }

private:
    DuplicateChoice m_choice;
};
