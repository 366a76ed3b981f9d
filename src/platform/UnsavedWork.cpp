/*
 * Counts living holders and tells the listener when the count leaves or reaches zero.
 */
#include "platform/UnsavedWork.h"

namespace zyl {

namespace {

UnsavedWorkListener listener = nullptr;
int holders = 0;

}  // namespace

void listenForUnsavedWork(UnsavedWorkListener l) { listener = l; }

UnsavedWork::UnsavedWork()
{
    // The count comes first, so it rises even without a listener.
    if (holders++ == 0 && listener)
        listener(true);
}

UnsavedWork::~UnsavedWork()
{
    if (--holders == 0 && listener)
        listener(false);
}

}  // namespace zyl
