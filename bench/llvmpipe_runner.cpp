/*
 * Draws the workloads with OpenGL ES 2 into an offscreen framebuffer. The constructor does all the
 * set-up through start, in an order where each step needs the one before: display, context, render
 * target, program, texture, state and vertex buffers. drawFrame then only picks a buffer and
 * draws. A failed set-up throws nothing but leaves a message in error_, and drawFrame must not be
 * called after it. The context is current on the constructing thread, so drawing belongs on that
 * thread too.
 */
#include "llvmpipe_runner.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdlib>
#include <string>

namespace bench {

namespace {

// Positions arrive in window pixels (y down); the vertex shader maps them
// to clip space, as our GPU's viewport transform does.
const char* kVertexShader = R"(
attribute vec3 position;
attribute vec2 texCoord;
varying vec2 uv;
void main() {
  uv = texCoord;
  gl_Position = vec4(position.x / 640.0 - 1.0, 1.0 - position.y / 360.0, position.z * 2.0 - 1.0, 1.0);
}
)";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D image;
varying vec2 uv;
void main() { gl_FragColor = texture2D(image, uv); }
)";

// Returns 0 on failure, a number OpenGL never gives to a shader, so start can test for it.
GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  return ok ? shader : 0;
}

// Triangles only: quads become two triangles, as our GPU splits them.
std::vector<float> triangleVertices(const Workload& workload) {
  std::vector<float> out;
  // Five floats per vertex, in this order; the stride and offsets in drawFrame depend on it.
  auto put = [&](const BenchVertex& v) { out.insert(out.end(), {v.x, v.y, v.z, v.u, v.v}); };
  if (!workload.quads) {
    for (const BenchVertex& v : workload.vertices) put(v);
    return out;
  }
  // Corners 0 to 3 become triangles 0-1-2 and 0-2-3, which share the diagonal. Adding 3 to the
  // index, rather than subtracting from the size, keeps an empty list from wrapping.
  for (size_t i = 0; i + 3 < workload.vertices.size(); i += 4) {
    const BenchVertex* q = &workload.vertices[i];
    for (int k : {0, 1, 2, 0, 2, 3}) put(q[k]);
  }
  return out;
}

}  // namespace

LlvmpipeRunner::LlvmpipeRunner(const std::vector<Workload>& workloads, int threads) {
  // Both variables must be set before start brings up EGL, because Mesa reads them while creating
  // its driver. The final 1 replaces values already in the environment.
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
  setenv("GALLIUM_DRIVER", "llvmpipe", 1);
  if (!start(workloads)) {
    if (error_.empty()) error_ = "set-up failed";
  }
}

LlvmpipeRunner::~LlvmpipeRunner() {
  if (display_ != nullptr) {
    // A context that is still current is only marked for deletion, so it is released first. The
    // buffers, texture and program go with the context and need no calls of their own.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != nullptr) eglDestroyContext(display_, context_);
    eglTerminate(display_);
  }
}

bool LlvmpipeRunner::start(const std::vector<Workload>& workloads) {
  // A surfaceless display and an OpenGL ES 2 context without a surface.
  auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // The comma operator stores the message and then yields false; the other failures in this method
  // use the same form.
  if (getDisplay == nullptr) return error_ = "no eglGetPlatformDisplayEXT", false;
  display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
    // Back to null so that the destructor does not terminate a display that never came up.
    display_ = nullptr;
    return error_ = "no surfaceless EGL display", false;
  }
  eglBindAPI(EGL_OPENGL_ES_API);
  // Surface type 0 asks for no kind of surface. Left out, it would default to window support,
  // which a surfaceless display need not offer.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  eglChooseConfig(display_, configAttributes, &config, 1, &configs);
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // Without a matching configuration a null one is passed, which works where the driver allows
  // contexts without a configuration.
  context_ = eglCreateContext(display_, configs > 0 ? config : EGLConfig(nullptr), EGL_NO_CONTEXT, contextAttributes);
  if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    context_ = nullptr;
    return error_ = "no OpenGL ES 2 context", false;
  }
  renderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Render target: colour RGBA8 and depth 16 bits, 1280 x 720.
  glGenFramebuffers(1, &framebuffer_);
  // The context has no surface and hence no default framebuffer to draw to, so this one stays
  // bound for the object's whole life.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, 0x8058 /* GL_RGBA8 */, kScreenWidth, kScreenHeight);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kScreenWidth, kScreenHeight);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return error_ = "framebuffer incomplete", false;
  // Program.
  GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader), fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vertex == 0 || fragment == 0) return error_ = "shader compilation failed", false;
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glUseProgram(program_);
  // The linker assigns the locations, so they can be asked for only after linking.
  positionAttribute_ = glGetAttribLocation(program_, "position");
  texCoordAttribute_ = glGetAttribLocation(program_, "texCoord");
  // Sets the uniform of the program in use, hence after glUseProgram. Unit 0 is the active one by
  // default, where the texture is bound below.
  glUniform1i(glGetUniformLocation(program_, "image"), 0);
  // Texture: 1024 x 1024 RGBA, bilinear, repeat, no mipmaps.
  std::vector<uint8_t> texels(4 * kTextureSize * kTextureSize);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      uint32_t word = benchTexel(x, y);
      uint8_t* p = &texels[4 * (y * kTextureSize + x)];
      // The word holds alpha in its top byte, but OpenGL reads bytes in the order red, green,
      // blue, alpha: 0xC8102030 is stored as 10 20 30 C8.
      p[0] = uint8_t(word >> 16);
      p[1] = uint8_t(word >> 8);
      p[2] = uint8_t(word);
      p[3] = uint8_t(word >> 24);
    }
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSize, kTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  // The default minifying filter expects mipmaps; with level 0 alone the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Coordinates of the scattered triangles can run past 1 and must wrap around.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Render state: the framework's blending and depth test.
  glViewport(0, 0, kScreenWidth, kScreenHeight);
  glEnable(GL_BLEND);
  // Colour is mixed by source alpha, but the stored alpha is the source alpha squared: 0.5 leaves
  // 0.25, whatever was there before.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ZERO);
  glBlendEquation(GL_FUNC_ADD);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The mask governs glClear as well, so with it off the depth buffer would not be reset between
  // frames.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glClearColor(0, 0, 0, 0);
  glClearDepthf(1.0f);
  // One vertex buffer per workload.
  for (const Workload& workload : workloads) {
    std::vector<float> data = triangleVertices(workload);
    // Four quads give 24 vertices, thus 120 floats, and 120 / 5 is 24 again.
    Mesh mesh{0, int(data.size() / 5)};
    glGenBuffers(1, &mesh.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    meshes_.push_back(mesh);
  }
  // An error flag stays set until it is read, so this one test covers the calls above.
  if (glGetError() != GL_NO_ERROR) return error_ = "OpenGL error during set-up", false;
  return true;
}

void LlvmpipeRunner::drawFrame(size_t workload) {
  const Mesh& mesh = meshes_[workload];
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The attribute pointers below refer to the buffer bound when they are set, so binding comes
  // first; their last argument is a byte offset into it.
  glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
  glEnableVertexAttribArray(positionAttribute_);
  glEnableVertexAttribArray(texCoordAttribute_);
  glVertexAttribPointer(positionAttribute_, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glVertexAttribPointer(texCoordAttribute_, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
  // OpenGL may return before anything is drawn; waiting here makes the measured time include the
  // drawing itself.
  glFinish();
}

}  // namespace bench
