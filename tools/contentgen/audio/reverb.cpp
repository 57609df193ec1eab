/*
 * Adds a room's echo to a stereo signal in place. Both channels are summed into one input, held
 * back by a short ring buffer and sent through two separate filter banks, whose outputs are
 * blended with the direct sound. The filters keep their state from sample to sample, so the signal
 * has to run through them in order. The mono form copies its source to both channels and takes the
 * same path.
 */
#include "reverb.h"

#include <array>

namespace synth {

namespace {

constexpr std::array<int, 8> comb_lengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> allpass_lengths = {556, 441, 341, 225};
// Extra samples in each right-hand buffer, so the two banks ring differently although they get the
// same input.
constexpr int stereo_spread = 23;
constexpr double input_gain = 0.015;

struct Comb {
    Mono buffer;
    int at = 0;
    double store = 0;
    float process(float x, double feedback, double damp)
    {
        const float out = buffer[at];
        // Low-passes what is fed back, so highs fade sooner with each trip round the buffer; the
        // caller gets the undamped value.
        store = out * (1.0 - damp) + store * damp;
        buffer[at] = static_cast<float>(x + store * feedback);
        if (++at == static_cast<int>(buffer.size()))
            at = 0;
        return out;
    }
};

struct Allpass {
    Mono buffer;
    int at = 0;
    float process(float x)
    {
        const float held = buffer[at];
        buffer[at] = x + held * 0.5f;
        if (++at == static_cast<int>(buffer.size()))
            at = 0;
        return held - x;
    }
};

struct Side {
    std::array<Comb, 8> combs;
    std::array<Allpass, 4> allpasses;
    explicit Side(int spread)
    {
        for (size_t i = 0; i < combs.size(); ++i)
            combs[i].buffer.assign(comb_lengths[i] + spread, 0.0f);
        for (size_t i = 0; i < allpasses.size(); ++i)
            allpasses[i].buffer.assign(allpass_lengths[i] + spread, 0.0f);
    }
    float process(float x, double feedback, double damp)
    {
        float out = 0;
        for (auto& c : combs)
            out += c.process(x, feedback, damp);
        for (auto& a : allpasses)
            out = a.process(out);
        return out;
    }
};

}  // namespace

void reverb(Stereo& s, const Room& room, double tail)
{
    const int n = static_cast<int>(s.l.size()) + samples(tail);
    resize(s, n);
    // Sizes 0 to 1 give 0.7 to 0.98. At 1 or more the combs would never die away.
    const double feedback = 0.7 + 0.28 * room.size;
    const double damp = room.damp * 0.4;
    // At width 1 wet2 is 0 and each channel hears just its own bank; at width 0 both weights are
    // equal and the tail is mono.
    const double wet1 = room.wet * 3.0 * (room.width / 2.0 + 0.5);
    const double wet2 = room.wet * 3.0 * ((1.0 - room.width) / 2.0);
    Side left(0), right(stereo_spread);
    const int delay = samples(room.predelay);
    // The extra slot keeps the ring from being empty when the predelay is 0.
    Mono pre(delay + 1, 0.0f);
    int pre_at = 0;
    for (int i = 0; i < n; ++i) {
        const float in = static_cast<float>((s.l[i] + s.r[i]) * input_gain);
        const float delayed = pre[pre_at];
        pre[pre_at] = in;
        if (++pre_at == static_cast<int>(pre.size()))
            pre_at = 0;
        const float ol = left.process(delayed, feedback, damp);
        const float orr = right.process(delayed, feedback, damp);
        s.l[i] = static_cast<float>(s.l[i] * room.dry + ol * wet1 + orr * wet2);
        s.r[i] = static_cast<float>(s.r[i] * room.dry + orr * wet1 + ol * wet2);
    }
}

Stereo reverb(const Mono& s, const Room& room, double tail)
{
    Stereo st{s, s};
    reverb(st, room, tail);
    return st;
}

}  // namespace synth
