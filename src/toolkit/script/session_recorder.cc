// The session recorder.
#include "toolkit/script/session_recorder.h"

#include <cerrno>
#include <cstring>

#include "toolkit/script/session_script.h"

namespace quillet {

SessionRecorder::~SessionRecorder() {
  if (out_ != nullptr) std::fclose(out_);
}

bool SessionRecorder::Open(const std::string& file, std::string& error) {
  out_ = std::fopen(file.c_str(), "wb");
  if (out_ == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

void SessionRecorder::Flush() {
  if (out_ != nullptr && !pending_.empty()) {
    std::fputs((pending_ + "\n").c_str(), out_);
    std::fflush(out_);
  }
  pending_.clear();
}

void SessionRecorder::Write(const std::string& line) {
  // The action that opened this line's page, or its chooser, comes first.
  Flush();
  if (out_ == nullptr) return;
  std::string text;
  if (line.find_first_of("\r\n") != std::string::npos) {
    // A script line cannot hold a line break; writing it would split the action in two.
    incomplete_ = true;
    text += "# not recorded: an action whose text holds a line break\n";
  } else {
    text += line + "\n";
  }
  std::fputs(text.c_str(), out_);
  std::fflush(out_);
}

template <class Forward>
EventError SessionRecorder::Noted(std::string line, Forward forward) {
  // The line waits while the event runs: pages it opens and folders it asks for are written
  // after it, and an event the page refuses is not written at all.
  pending_ = std::move(line);
  EventError error = forward();
  if (error.empty()) {
    Flush();
  } else {
    pending_.clear();
  }
  return error;
}

void SessionRecorder::PageTakesInput(const Page& page) {
  Write("page " + QuoteScriptWord(page.Template().key));
  inner_.PageTakesInput(page);
}

EventError SessionRecorder::Click(Page& page, int id) {
  return Noted("click " + std::to_string(id), [&] { return inner_.Click(page, id); });
}

EventError SessionRecorder::Toggle(Page& page, int id) {
  return Noted("check " + std::to_string(id), [&] { return inner_.Toggle(page, id); });
}

EventError SessionRecorder::ChooseOption(Page& page, int id) {
  return Noted("option " + std::to_string(id), [&] { return inner_.ChooseOption(page, id); });
}

EventError SessionRecorder::EditField(Page& page, int id, std::string_view text) {
  EventError error = inner_.EditField(page, id, text);
  if (error.empty()) {
    edited_page_ = &page;
    edited_field_ = id;
  }
  return error;
}

EventError SessionRecorder::LeaveControl(Page& page, int id) {
  // Typing and leaving a field is one `type` action of the script: what the field holds
  // once the user has left it (the replay pads it to the field's width again).
  std::string line;
  if (edited_page_ == &page && edited_field_ == id) {
    edited_page_ = nullptr;
    edited_field_ = -1;
    if (const Control* field = page.Find(id)) {
      std::string text = field->field;
      text.erase(text.find_last_not_of(' ') + 1);
      line = "type " + std::to_string(id) + " " + QuoteScriptWord(text);
    }
  }
  EventError error = inner_.LeaveControl(page, id);
  if (error.empty() && !line.empty()) Write(line);
  return error;
}

EventError SessionRecorder::ClickItem(Page& page, int id, std::size_t pos) {
  return Noted("select " + std::to_string(id) + " #" + std::to_string(pos),
               [&] { return inner_.ClickItem(page, id, pos); });
}

EventError SessionRecorder::PickEntry(Page& page, int id, std::size_t pos) {
  return Noted("pick " + std::to_string(id) + " #" + std::to_string(pos),
               [&] { return inner_.PickEntry(page, id, pos); });
}

void SessionRecorder::Escape(Page& page) {
  Write("esc");
  inner_.Escape(page);
}

void SessionRecorder::FolderChosen(const std::string& path) {
  Write(path.empty() ? std::string("folder") : "folder " + QuoteScriptWord(path));
  inner_.FolderChosen(path);
}

}  // namespace quillet
