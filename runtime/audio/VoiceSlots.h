#pragma once
// VoiceSlots: the voice handles an audio device gives out for the slots it
// plays on (mixer channels, OpenAL sources).
//   Give(slot)       a new voice on the slot: a serial number and the slot's index
//   SlotOf(voice)    the voice's slot, or -1 once the slot has gone to a newer voice
//                    (or was freed), so a late Stop or volume change of a finished
//                    sound never reaches the sound playing there now
//   Free(slot)       the slot's voice is over
//   Resize(count)    the device has count slots (at most kMaxSlots)
#include <cstdint>
#include <vector>

class VoiceSlots {
public:
    static constexpr int kSlotBits = 10;
    static constexpr int kMaxSlots = 1 << kSlotBits;

    void Resize(int count) { voiceOnSlot.resize(count, 0); }
    int Count() const { return (int)voiceOnSlot.size(); }

    uint64_t Give(int slot) {
        uint64_t voice = (++lastSerial << kSlotBits) | (uint64_t)slot;
        voiceOnSlot[slot] = voice;
        return voice;
    }

    int SlotOf(uint64_t voice) const {
        int slot = (int)(voice & (kMaxSlots - 1));
        if (voice == 0 || slot >= Count() || voiceOnSlot[slot] != voice) return -1;
        return slot;
    }

    void Free(int slot) { voiceOnSlot[slot] = 0; }

private:
    std::vector<uint64_t> voiceOnSlot;   // the voice each slot was last given
    uint64_t lastSerial = 0;
};
