#ifndef TANGOCHO_PLATFORM_SYSTEM_HOST_H_
#define TANGOCHO_PLATFORM_SYSTEM_HOST_H_

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/standard_streams.h"
#include "platform/stream_sink.h"
#include "platform/system_disk.h"

namespace tangocho {

// The real world: the system's disk, files and standard streams, and the
// folder lock that other runs see.
class SystemHost final : public Host {
 public:
  // `closed`: the standard streams the program started without.
  explicit SystemHost(ClosedStandardStreams closed);

  Disk& disk() override { return disk_; }
  OpenedWordList OpenList(const std::string& path) override;
  OpenedWordList TakeStandardInput() override;
  OpenedWordList OpenTypedList(const std::string& name) override;
  int ReadTypedByte() override;
  std::unique_ptr<FolderTurn> TakeFolderTurn(
      const std::string& path, const std::function<void()>& on_wait) override;
  TextSink& out() override { return out_; }
  TextSink& err() override { return err_; }
  bool OutputIsUtf8Terminal() override;
  bool InOwnConsoleWindow() override;
  // Windows only: elsewhere the program is never a dropped list's window.
  void OpenInBrowser(const std::string& path) override;

 private:
  ClosedStandardStreams closed_;
  SystemDisk disk_;
  StreamSink out_;
  StreamSink err_;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_SYSTEM_HOST_H_
