// What a peer reports of the user's actions. Every native event reaches the model through
// ui::Deliver (Dispatch.h) as one of these, never straight into the program's handlers.
#pragma once

#include <string>
#include <variant>

namespace marqel::ui {

struct ClickEvent {};                 // a button pressed, a check box or radio button clicked
// A character about to be typed, as its Unicode code point; the model may refuse it.
struct KeyCharEvent { char32_t Key; };
struct TextEditedEvent { std::string Text; };  // the field's text after a keystroke or a paste
struct FocusLostEvent {};
struct StepEvent { int Delta; };      // a spin edit's up or down button, or the Up and Down keys
struct CloseRequestEvent {};          // the close box, the system's close command, the task bar
struct MovedEvent { int Left; int Top; };      // the user dragged a window; outer bounds
struct TimerEvent {};
struct WindowLostEvent {};            // another program destroyed the form's native window
struct EscapeEvent {};                // the Escape key pressed in a form

using UserEvent = std::variant<ClickEvent, KeyCharEvent, TextEditedEvent, FocusLostEvent, StepEvent,
                               CloseRequestEvent, MovedEvent, TimerEvent, WindowLostEvent, EscapeEvent>;

}  // namespace marqel::ui
