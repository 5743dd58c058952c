#pragma once
// FingerIdMap: gives the platform's touch fingers (64-bit device and finger
// ids) the small ids the game sees, from 1 up (0 is the mouse). An id is
// free again once its finger lifts, and the smallest free id is used first,
// as a phone numbers its touches.
//   Acquire(device, finger)   the finger's id, given a new one if it has none
//   Find(device, finger)      its id, or -1 when it is not down
//   Release(device, finger)   its id (freed), or -1 when it was not down
//   AllIds() / Clear()   the ids of the fingers that are down, smallest first / forget them all
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class FingerIdMap {
public:
    int Acquire(int64_t device, int64_t finger);
    int Find(int64_t device, int64_t finger) const;
    int Release(int64_t device, int64_t finger);
    std::vector<int> AllIds() const;
    void Clear() { ids.clear(); }

private:
    std::map<std::pair<int64_t, int64_t>, int> ids;
};
