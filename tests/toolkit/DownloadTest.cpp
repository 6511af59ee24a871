// Image downloads from a real server on loopback.
#include "ToolkitTest.h"
#include "support/HttpServer.h"
#include "toolkit/net/ImageDownloader.h"

namespace orvell::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fetches a picture over HTTP and checks what reaches the disk, the waiting node and the list of
// downloaded names. A request only starts the work, so finishHttpRequests() has to run before its
// results are looked at. The downloader is set up for each test and torn down after it together
// with the notification centre, so that no observer is left for the next test.
class DownloadTest : public ToolkitTest {
protected:
    DownloadTest() {
        writePicture("original.png", solidBitmap(20, 20, kRed));
        m_server.serve("/icon", resources().read("original.png"));
        m_node->setContentSize({200, 100});
        ImageDownloader::init();
    }
    ~DownloadTest() override {
        ImageDownloader::destroy();
        ImageNotificationCenter::purgeInstance();
    }

    // Must stay ahead of m_url, which is built from it: members are initialised in the order of
    // their declaration.
    HttpServer m_server;
    const std::string m_url = m_server.url("/icon");
    Node* m_node = show(Node::create(), {100, 100});
};

TEST_F(DownloadTest, FetchesOnceAndPlacesTheImage) {
    // The weak pointer lets the test see that the download object is gone once the request has
    // finished.
    const WeakPtr<ImageDownloader> download = ImageDownloader::SendHttpRequest(m_url, m_node, "icon.png");
    ASSERT_TRUE(download);
    ASSERT_TRUE(finishHttpRequests());
    EXPECT_FALSE(download);
    EXPECT_FALSE(ImageNotificationCenter::getInstance()->hasObserver("0"));
    ASSERT_EQ(m_node->children().size(), 1u);
    // The picture is only 20 by 20 and is stretched to the node's size. The pixel at (290, 190),
    // near the node's far corner, is red only because of that.
    EXPECT_EQ(m_node->children()[0]->boundingBox(), (Rect{0, 0, 200, 100}));
    EXPECT_EQ(pixelAt({290, 190}), kRed);

    // The file is on disk by now, so no download is returned and the image is placed at once. The
    // width becomes 40 and -1 keeps the picture's own height of 20; centred on (300, 300), the box
    // starts at (280, 290).
    EXPECT_FALSE(ImageDownloader::SendHttpRequest(m_url, m_node, "icon.png",
                                                  {{40, -1}, true, {300, 300}, kAnchorCenter}));
    ASSERT_EQ(m_node->children().size(), 2u);
    EXPECT_EQ(m_node->children()[1]->boundingBox(), (Rect{280, 290, 40, 20}));
    EXPECT_THAT(m_downloaded, ElementsAre("icon.png"));
    EXPECT_EQ(m_server.requests().size(), 1u);
}

TEST_F(DownloadTest, APlainDownloadIsWrittenButNotListed) {
    ASSERT_TRUE(ImageDownloader::SendHttpRequestdown(m_url, "icon.png"));
    ASSERT_TRUE(finishHttpRequests());
    EXPECT_EQ(writable().read("icon.png"), resources().read("original.png"));
    EXPECT_THAT(m_downloaded, IsEmpty());
    // The file exists already, so there is nothing to start.
    EXPECT_FALSE(ImageDownloader::SendHttpRequestdown(m_url, "icon.png"));
}

TEST_F(DownloadTest, TakesOnlyAPlainFileName) {
    for (const char* name : {"", "..", "../icon.png", "/tmp/icon.png", "folder/icon.png"}) {
        EXPECT_FALSE(ImageDownloader::SendHttpRequest(m_url, m_node, name)) << name;
        EXPECT_FALSE(ImageDownloader::SendHttpRequestdown(m_url, name)) << name;
    }
    // Any request sent by mistake gets the time to arrive before the server's list is checked.
    ASSERT_TRUE(finishHttpRequests());
    EXPECT_THAT(m_server.requests(), IsEmpty());
}

TEST_F(DownloadTest, WhatWasNotFetchedOrNotWrittenIsNeitherListedNorShown) {
    // This makes blocked.png a folder, so a file of that name cannot be written although the fetch
    // succeeds.
    writable().write("blocked.png/inside", "");
    ImageDownloader::SendHttpRequest(m_server.url("/unknown"), m_node, "icon.png");
    ImageDownloader::SendHttpRequest(m_url, m_node, "blocked.png");
    ASSERT_TRUE(finishHttpRequests());
    EXPECT_FALSE(writable().has("icon.png"));
    EXPECT_THAT(m_downloaded, IsEmpty());
    EXPECT_TRUE(m_node->children().empty());
    // The observers of both requests must be gone even though neither delivered an image.
    for (const char* key : {"0", "1"}) {
        EXPECT_FALSE(ImageNotificationCenter::getInstance()->hasObserver(key));
    }
}

TEST_F(DownloadTest, ANodeThatHasGoneOrStoppedWaitingReceivesNothing) {
    ImageDownloader::SendHttpRequest(m_url, m_node, "all.png");
    // Affects the requests made so far, so it comes before the other two are sent.
    ImageDownloader::setNowArrayNoAvailable();
    ImageDownloader::setNowArrayNoAvailableObject(ImageDownloader::SendHttpRequest(m_url, m_node, "one.png"));
    auto gone = RefPtr<Node>::adopt(new Node);
    ImageDownloader::SendHttpRequest(m_url, gone, "gone.png");
    // Drops the only reference, which destroys the node while its request is still under way.
    gone = nullptr;

    ASSERT_TRUE(finishHttpRequests());
    // The files are still fetched and listed; only the placing is left out. The three requests may
    // finish in any order.
    EXPECT_THAT(m_downloaded, testing::UnorderedElementsAre("all.png", "one.png", "gone.png"));
    EXPECT_TRUE(m_node->children().empty());
}

}  // namespace
}  // namespace orvell::test
