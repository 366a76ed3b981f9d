#pragma once
// While the program holds work not yet saved (a datafile in the editor, a
// configuration in its form), a front-end that can be closed under it, a
// browser tab, asks before it is closed.
namespace zyl {

// Told true when the program begins to hold unsaved work, false when it
// holds none any more.
using UnsavedWorkListener = void (*)(bool holds);

// The front-end's listener; null for none (the default).
void listenForUnsavedWork(UnsavedWorkListener listener);

// The program holds unsaved work for as long as one of these lives.
class UnsavedWork {
public:
    UnsavedWork();
    ~UnsavedWork();
    UnsavedWork(const UnsavedWork&) = delete;
    UnsavedWork& operator=(const UnsavedWork&) = delete;
};

}  // namespace zyl
