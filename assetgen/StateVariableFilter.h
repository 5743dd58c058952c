#pragma once
// StateVariableFilter: a two-pole filter giving low-, band- and high-pass
// outputs at once. The trapezoidal form stays stable while its cutoff sweeps
// every sample, which the whoosh of a new hand relies on.
//
//   Tuning:    SetCutoff(hertz, q)
//   Running:   Process(input) -> Output { low, band, high }
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void SetCutoff(float hertz, float q);
    Output Process(float input);

private:
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, k = 1.0f;
    float state1 = 0.0f, state2 = 0.0f;
};
