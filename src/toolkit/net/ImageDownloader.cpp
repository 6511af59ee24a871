#include "toolkit/net/ImageDownloader.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "toolkit/ToolkitHost.h"
#include "toolkit/util/SavedFiles.h"

namespace orvell {
namespace {

bool canFetch(const std::string& url, const std::string& fileName) {
    return !url.empty() && files::isPlainFileName(fileName);
}

bool isFetched(const std::string& fileName) {
    return qvutils::bExistFile(files::writablePath(fileName));
}

/// The request's tag is the file name.
bool saveBody(const HttpResponse& response) {
    return response.succeeded && qvutils::saveFile(response.request.tag, response.body);
}

}  // namespace

std::vector<RefPtr<ImageDownloader>> ImageDownloader::s_imageDownLoaderArray;

void ImageDownloader::init() {
    ImageNotificationCenter::getInstance();
}

void ImageDownloader::destroy() {
    for (const auto& download : std::exchange(s_imageDownLoaderArray, {})) {
        download->stopWaiting();
    }
}

ImageDownloader* ImageDownloader::SendHttpRequestdown(const std::string& url, const std::string& fileName) {
    if (!canFetch(url, fileName) || isFetched(fileName)) return nullptr;
    const RefPtr<ImageDownloader> download = makeAutoreleased<ImageDownloader>();
    // It is on no list, so the handler is what keeps it.
    HttpClient::instance().send({.url = url, .tag = fileName}, [download](const HttpResponse& response) {
        download->HttpRequestComplete_file(response);
    });
    return download;
}

ImageDownloader* ImageDownloader::SendHttpRequest(const std::string& url, Node* node,
                                                  const std::string& fileName) {
    ImagePlacement placement;
    if (node) placement.size = node->contentSize();
    return SendHttpRequest(url, node, fileName, placement);
}

ImageDownloader* ImageDownloader::SendHttpRequest(const std::string& url, Node* node,
                                                  const std::string& fileName,
                                                  const ImagePlacement& placement) {
    if (!canFetch(url, fileName)) return nullptr;
    auto* image = makeAutoreleased<imgstruct>(fileName, node, placement);
    if (isFetched(fileName)) {
        image->show();
        return nullptr;
    }

    auto* download = makeAutoreleased<ImageDownloader>();
    if (node) {
        image->observerKey = ImageNotificationCenter::getInstance()->addObserver();
        download->m_image = image;
    }
    s_imageDownLoaderArray.emplace_back(download);
    HttpClient::instance().send(
        {.url = url, .tag = fileName},
        Callback<void(const HttpResponse&)>(download, &ImageDownloader::HttpRequestComplete));
    return download;
}

void ImageDownloader::setNowArrayNoAvailable() {
    for (const auto& download : s_imageDownLoaderArray) {
        download->forgetNode();
    }
}

void ImageDownloader::setNowArrayNoAvailableObject(const ImageDownloader* download) {
    const auto listed = std::ranges::find(s_imageDownLoaderArray, download, &RefPtr<ImageDownloader>::get);
    if (listed != s_imageDownLoaderArray.end()) (*listed)->forgetNode();
}

void ImageDownloader::HttpRequestComplete_file(const HttpResponse& response) {
    saveBody(response);
}

void ImageDownloader::HttpRequestComplete(const HttpResponse& response) {
    // The callback that brought the reply keeps this download alive meanwhile.
    std::erase(s_imageDownLoaderArray, this);
    if (!saveBody(response)) {
        stopWaiting();
        return;
    }
    ToolkitHost::current().onImageDownloaded(response.request.tag);
    if (m_image) ImageNotificationCenter::getInstance()->postNotification(m_image->observerKey, m_image);
}

void ImageDownloader::forgetNode() {
    if (m_image) m_image->node = nullptr;
}

void ImageDownloader::stopWaiting() {
    if (m_image) ImageNotificationCenter::getInstance()->removeObserver(m_image->observerKey);
}

}  // namespace orvell
