/*
 * Builds a modal dialog out of UI objects and hands its result to a callback at most once.
 * ShowAlert and ShowPrompt both go through Build, then store their callback and add the buttons.
 * Buttons, typed text and keys all end in Answer, which marks the dialog answered, schedules its
 * removal and lets Deliver call the callback. prompt_ decides which of the two callbacks is used
 * and whether typing counts. The result is a button's caption for an alert, the typed text for a
 * prompt, and nullopt when dismissed.
 */
#include "engine/services/alert_dialog.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Above every screen and popup of the game.
constexpr int kSortingOrder = 1000;
// The layout is written for a canvas this high; Tick scales it to the real screen.
constexpr float kDesignHeight = 1280;
constexpr Vec2 kPanelSize{1000, 600};
constexpr Color kDim{0.05f, 0.04f, 0.1f, 0.6f};
constexpr Color kFrame{0.55f, 0.34f, 0.17f, 1};
constexpr Color kParchment{0.97f, 0.9f, 0.73f, 1};
constexpr Color kInk{0.27f, 0.16f, 0.08f, 1};
constexpr Color kPositive{0.36f, 0.74f, 0.22f, 1};
constexpr Color kNegative{0.85f, 0.42f, 0.25f, 1};
constexpr Color kField{1, 0.98f, 0.92f, 1};

// Creates a child object with its rectangle set. Equal anchors pin it to a point of the parent
// with `size` as its size; anchors {0, 0} and {1, 1} with size zero stretch it over the whole
// parent.
Object& Node(Object& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
             Vec2 size) {
  Object& o = parent.world().CreateObject(name, &parent);
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

Image& Panel(Object& parent, const std::string& name, Vec2 position, Vec2 size, Color color,
             float radius) {
  Object& o = Node(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  auto& image = o.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

Text& Label(Object& parent, const std::string& name, Vec2 position, Vec2 size,
            const std::string& text, float fontSize, Color color) {
  Object& o = Node(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  auto& label = o.AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = color;
  // Lets a press on a caption reach the button face behind it.
  label.raycastTarget = false;
  return label;
}

// The length of the last UTF-8 character of a text.
size_t LastCharacter(const std::string& text) {
  // Counts back over continuation bytes (10xxxxxx) until the lead byte is included, so a
  // three-byte character gives 3.
  size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) ++n;
  // An empty text gives 0 rather than the starting value of 1.
  return std::min(n, text.size());
}

}  // namespace

AlertDialog& AlertDialog::Build(World& world, const std::string& title,
                                const std::string& message) {
  Object& root = world.CreateObject("NativeAlert");
  world.DontDestroyOnLoad(root);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  root.AddComponent<GraphicRaycaster>();
  AlertDialog& dialog = root.AddComponent<AlertDialog>();
  dialog.canvas_ = &canvas;
  dialog.Tick();

  // The dim covers the screen and takes every press, so nothing under the alert is reached.
  Object& dim = Node(root, "Dim", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  dim.AddComponent<Image>().color = kDim;
  Image& frame = Panel(dim, "Frame", {0, 0}, kPanelSize, kFrame, 60);
  // Only the dim and the button faces take presses; the frame and the sheet let them through to
  // the dim, which has no button.
  frame.raycastTarget = false;
  Image& sheet = Panel(frame.object(), "Panel", {0, 0}, kPanelSize - Vec2{40, 40}, kParchment, 42);
  sheet.raycastTarget = false;
  dialog.panel_ = &sheet.object();
  Label(sheet.object(), "Title", {0, 200}, {860, 110}, title, 72, kInk);
  Text& text = Label(sheet.object(), "Message", {0, 50}, {860, 200}, message, 48, kInk);
  text.wrap = true;
  return dialog;
}

void AlertDialog::AddButton(const std::string& name, const std::string& caption, float x,
                            bool positive) {
  Object* panel = panel_.get();
  if (!panel) return;
  Image& face = Panel(*panel, name, {x, -180}, {360, 130}, positive ? kPositive : kNegative, 50);
  auto& button = face.object().AddComponent<Button>();
  button.targetGraphic = &face;
  Label(face.object(), "Caption", {0, 0}, {340, 120}, caption, 56, Color::white()).outline = 0.09f;
  // The listener holds a Ref and not a plain pointer, so a click that comes when the dialog is
  // gone does nothing.
  button.onClick.AddListener([self = Ref<AlertDialog>(this), caption] {
    AlertDialog* dialog = self.get();
    if (!dialog) return;
    // In a prompt the button confirms the typed text, and its caption is not reported.
    dialog->Answer(dialog->prompt_ ? std::optional<std::string>(dialog->typed_)
                                   : std::optional<std::string>(caption));
  });
}

AlertDialog& AlertDialog::ShowAlert(World& world, const AlertService::Alert& alert,
                                    AlertService::AlertAnswer answer) {
  AlertDialog& dialog = Build(world, alert.title, alert.message);
  dialog.alertAnswer_ = std::move(answer);
  // Buttons are 360 wide, so centres at -220 and 220 span -400..-40 and 40..400 with a gap of 80.
  // A single button sits in the middle, and an empty caption makes no button.
  const bool both = !alert.negative.empty() && !alert.positive.empty();
  if (!alert.negative.empty())
    dialog.AddButton("AlertNegative", alert.negative, both ? -220 : 0, false);
  if (!alert.positive.empty())
    dialog.AddButton("AlertPositive", alert.positive, both ? 220 : 0, true);
  return dialog;
}

AlertDialog& AlertDialog::ShowPrompt(World& world, const AlertService::Prompt& prompt,
                                     AlertService::PromptAnswer answer) {
  AlertDialog& dialog = Build(world, prompt.title, prompt.message);
  // Set before any input is handled for the prompt: it makes Tick accept typing and Deliver choose
  // promptAnswer_.
  dialog.prompt_ = true;
  dialog.promptAnswer_ = std::move(answer);
  if (Object* panel = dialog.panel_.get()) {
    Image& field = Panel(*panel, "Field", {0, -40}, {760, 100}, kField, 20);
    field.raycastTarget = false;
    dialog.field_ = &Label(field.object(), "Input", {0, 0}, {720, 90}, "", 52, kInk);
  }
  dialog.AddButton("AlertPositive", prompt.button, 0, true);
  return dialog;
}

// Applies a batch of input characters in order, with backspace removing a whole UTF-8 character.
// "ab\bc" leaves "ac".
void AlertDialog::Type(const std::string& input) {
  bool enter = false;
  for (size_t i = 0; i < input.size(); ++i) {
    const char c = input[i];
    if (c == '\b') {
      if (!typed_.empty()) typed_.erase(typed_.size() - LastCharacter(typed_));
    } else if (c == '\n' || c == '\r') {
      // Only noted here, so the rest of the batch and the field's text are dealt with before the
      // answer goes out.
      enter = true;
    } else if (static_cast<unsigned char>(c) >= 0x20 && typed_.size() < kMaxInput) {
      // The limit counts bytes, not characters. The unsigned comparison above lets the bytes of
      // multi-byte characters through, which a signed char would make negative.
      typed_ += c;
    }
  }
  // A character cut at the length limit would leave broken UTF-8.
  while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0) == 0xC0)
    typed_.pop_back();
  if (Text* field = field_.get()) field->text = typed_;
  if (enter) Answer(typed_);
}

void AlertDialog::Tick() {
  // Recomputed on each call so that the dialog follows a resized window: 720 pixels give 720 /
  // 1280 = 0.5625.
  if (Canvas* canvas = canvas_.get(); canvas && Screen::height() > 0)
    canvas->scaleFactor = static_cast<float>(Screen::height()) / kDesignHeight;
  if (answered_) return;
  const std::string& input = Input::inputString();
  if (prompt_ && !input.empty()) Type(input);
  // Type may just have answered through a line break in the input; the keys must not be handled
  // after that.
  if (answered_) return;
  // On the desktop Backspace is also the back key: while typing it only edits the text.
  const bool editing = prompt_ && input.find('\b') != std::string::npos;
  // In an alert Enter does nothing, while Back dismisses either kind of dialog.
  if (Input::GetKeyDown(Key::Enter) && prompt_) {
    Answer(typed_);
  } else if (Input::GetKeyDown(Key::Back) && !editing) {
    Dismiss();
  }
}

void AlertDialog::Dismiss() {
  // nullopt tells a dismissal apart from a prompt confirmed with an empty text.
  Answer(std::nullopt);
}

void AlertDialog::Answer(std::optional<std::string> text) {
  if (answered_) return;
  // Set before anything else happens, so the first answer wins and a second press or key in the
  // same frame is ignored.
  answered_ = true;
  // Gone at the end of the frame, not now: the press that answered is still being handled,
  // maybe by an event system under this very dialog.
  world().Destroy(object());
  Deliver(std::move(text));
}

void AlertDialog::Deliver(std::optional<std::string> text) {
  // Taken first: the answer may well show the next alert.
  if (prompt_) {
    // The exchange empties the member before the call, so the callback cannot run twice even if it
    // leads back here.
    if (auto answer = std::exchange(promptAnswer_, nullptr)) answer(std::move(text));
  } else if (auto answer = std::exchange(alertAnswer_, nullptr)) {
    answer(std::move(text));
  }
}

void AlertDialog::OnRemove() {
  // Taken away unanswered, its world is ending: nobody is left to hear the answer.
  answered_ = true;
  // Dropping the callbacks also releases whatever they captured.
  alertAnswer_ = nullptr;
  promptAnswer_ = nullptr;
}

}  // namespace engine
