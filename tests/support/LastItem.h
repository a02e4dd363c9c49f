#pragma once
// The last item of a list a test reads. An empty list fails the test that asked, at the line that
// asked, and gives a default item, so a broken behaviour fails one test instead of stopping the
// whole test program.
#include <QList>
#include <gtest/gtest.h>

#include <source_location>

namespace testsupport {

template <typename T>
T lastOf(const QList<T>& list, std::source_location where = std::source_location::current())
{
    if (list.isEmpty()) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "the list is empty";
        return T();
    }
    return list.last();
}

}  // namespace testsupport
