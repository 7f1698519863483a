// The XP manifest and its resource script.
#include "writers/xp_files.h"

#include <memory>
#include <string>

#include "host/text.h"
#include "writers/make_file_out.h"

namespace quillet {

namespace {

// The name as XML character data inside a double-quoted attribute, so that any name keeps
// the manifest well-formed.
std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  // One pass over the source text, so the "&" of an entity just added is never escaped again:
  // "A&B<1>" becomes "A&amp;B&lt;1&gt;".
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      // Other bytes are copied unchanged. Multi-byte UTF-8 characters stay whole, as none of their
      // bytes equals one of the five ASCII characters above.
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

// Embeds the manifest as resource 1 of type 24, the place where Windows looks for a program's
// manifest. The script refers to it by file name, so the name must match the one SETWINXPMANIFEST
// creates.
FileResult SETUPXPRC() {
  std::unique_ptr<OutFile> file = CurrentHost().CreateFile("tmpwinxp.rc");
  PutLine(file.get(), "1 24 \"WindowsXP.Manifest\"");
  return file->Close();
}

// The dependency on version 6 of the common controls is what gives a program the themed controls;
// the other fields are fixed, and only the assembly name comes from the project.
FileResult SETWINXPMANIFEST(const TQuillet& project) {
  std::unique_ptr<OutFile> file = CurrentHost().CreateFile("WindowsXP.Manifest");
  // The lines are passed as views, and the joined name line is a temporary string that lives until
  // this call ends, so PutLines must write it at once and not keep it.
  PutLines(file.get(), {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>",
                        "<assembly ",
                        "  xmlns=\"urn:schemas-microsoft-com:asm.v1\"",
                        "  manifestVersion=\"1.0\">",
                        "<assemblyIdentity",
                        "    name=\"" + XmlEscaped(Trim(project.cAppLibName)) + "\"",
                        "    processorArchitecture=\"x86\"",
                        "    version=\"5.1.0.0\"",
                        "    type=\"win32\"/>",
                        "<description>Windows Shell</description>",
                        "<dependency>",
                        "    <dependentAssembly>",
                        "        <assemblyIdentity",
                        "            type=\"win32\"",
                        "            name=\"Microsoft.Windows.Common-Controls\"",
                        "            version=\"6.0.0.0\"",
                        "            processorArchitecture=\"x86\"",
                        "            publicKeyToken=\"6595b64144ccf1df\"",
                        "            language=\"*\"",
                        "        />",
                        "    </dependentAssembly>",
                        "</dependency>",
                        "</assembly>"});
  return file->Close();
}

}  // namespace quillet
