// Fetches an image into the writable folder, unless it is there already, and shows it on a node that waits
// for it.
#pragma once

#include <string>
#include <vector>

#include "toolkit/net/ImageNotificationCenter.h"

namespace orvell {

struct HttpResponse;

/// One download, alive until its reply arrives. The Send operations give null when they make no request: for
/// an empty address, a name that is not a plain file name, or a file that is there already.
class ImageDownloader : public Ref {
public:
    /// Gets ready for downloads. Calling it again changes nothing.
    static void init();
    /// Drops the live downloads; their replies are ignored.
    static void destroy();

    /// Only fetches: the file is neither listed nor shown.
    static ImageDownloader* SendHttpRequestdown(const std::string& url, const std::string& fileName);
    /// Stretches the image over the node, which may be null.
    static ImageDownloader* SendHttpRequest(const std::string& url, Node* node, const std::string& fileName);
    /// A file that is there already is placed at once.
    static ImageDownloader* SendHttpRequest(const std::string& url, Node* node, const std::string& fileName,
                                            const ImagePlacement& placement);

    /// The images of the live downloads will be written and listed, but shown nowhere.
    static void setNowArrayNoAvailable();
    static void setNowArrayNoAvailableObject(const ImageDownloader* download);

private:
    void HttpRequestComplete_file(const HttpResponse& response);
    void HttpRequestComplete(const HttpResponse& response);
    void forgetNode();
    void stopWaiting();

    static std::vector<RefPtr<ImageDownloader>> s_imageDownLoaderArray;

    /// Null when no node waits.
    RefPtr<imgstruct> m_image;
};

}  // namespace orvell
