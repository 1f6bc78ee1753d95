// The display history: the items shown before and after the current one, for Back and Forward.
#include "core/app/DisplayHistory.h"

#include "core/model/CRecipeBook.h"

#include <algorithm>

// Null is never kept, and an item equal to the front of either list is skipped, so showing the
// item that Back or Forward just stepped to adds no second step.
void DisplayHistory::Push(CObject* object) {
    if (object == nullptr || (!m_back.empty() && m_back.front() == object) ||
        (!m_forward.empty() && m_forward.front() == object)) {
        return;
    }
    m_back.push_front(object);
}

CObject* DisplayHistory::Back() {
    if (m_back.empty()) {
        return nullptr;
    }
    m_forward.push_front(m_back.front());
    m_back.pop_front();
    // The front of the back list is the current item, so after it moves forward the new front is
    // the one to show; with a single entry, Back moves it and returns null.
    return m_back.empty() ? nullptr : m_back.front();
}

CObject* DisplayHistory::Forward() {
    if (m_forward.empty()) {
        return nullptr;
    }
    CObject* next = m_forward.front();
    m_forward.pop_front();
    return next;
}

void DisplayHistory::Forget(const CObject* object) {
    std::erase(m_back, object);
    std::erase(m_forward, object);
}

void DisplayHistory::ForgetBook(const CRecipeBook& book) {
    // Recipes go before the chapter that holds them and the book goes last; each Forget erases
    // every copy of a pointer from both lists.
    for (const auto& recipe : book.Recipes()) {
        Forget(recipe.get());
    }
    for (const auto& chapter : book.Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            Forget(recipe.get());
        }
        Forget(chapter.get());
    }
    Forget(&book);
}
