#pragma once

// The kind of a speech bubble, which decides its tail.
enum BrBubbleType : int
{
    BR_BUBBLE_SPEECH = 0,  // speech tail
    BR_BUBBLE_THOUGHT = 1, // thought marker
    BR_BUBBLE_NONE = 2     // no tail
};
