// The class record of a day of the menu planner.
#include "core/menus/CTimeObj.h"

#include "core/model/ArchiveClass.h"

namespace {

const ArchiveClass kTimeObjClass("CTimeObj", nullptr, nullptr);

} // namespace

const ArchiveClass& CTimeObj::RuntimeClass() const {
    return kTimeObjClass;
}
