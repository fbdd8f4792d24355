// The sample page's script: what each button does, and the handler of the start data.
'use strict';
var sample = {
  initData: null,
  answers: [],
  show: function (id, value) {
    document.getElementById(id).textContent = JSON.stringify(value, null, 1);
  },
  request: function (method, path, param) {
    lumoraBridge.callHandler('httpHandler', {method: method, path: path, param: param}, function (answer) {
      sample.answers.push(answer);
      sample.show('answer', answer);
    });
  },
  get: function (path, param) { sample.request('get', path, param); },
  post: function (path, param) { sample.request('post', path, param); },
  alert: function (title, message, cancel) {
    var data = {title: title, message: message};
    if (cancel !== undefined)
      data.cancel = cancel;
    lumoraBridge.callHandler('alertHandler', data);
  },
  hud: function (message, suc) { lumoraBridge.callHandler('hudHandler', {message: message, suc: suc}); },
  hudLimited: function (message, suc) { lumoraBridge.callHandler('hudLimitedHandler', {message: message, suc: suc}); },
  log: function (text) { lumoraBridge.callHandler('JSLogHandler', text); },
  quit: function () { lumoraBridge.callHandler('quit'); }
};
lumoraBridge.registerHandler('initPage', function (data, respond) {
  sample.initData = data;
  sample.show('init', data);
  respond({shown: true});
});

// What each button of the page does, by its data-action.
var sampleActions = {
  get: function () { sample.get('h5/echo', {n: 1}); },
  post: function () { sample.post('h5/echo', {n: 2}); },
  refused: function () { sample.get('//example.com/h5/echo'); },
  alert: function () { sample.alert('提示', '这是页面要求显示的提示'); },
  success: function () { sample.hud('操作成功', true); },
  error: function () { sample.hud('操作失败', false); },
  limitedError: function () { sample.hudLimited('加载失败', false); },
  log: function () { sample.log('示例页日志'); },
  quit: function () { sample.quit(); }
};
document.querySelectorAll('button[data-action]').forEach(function (button) {
  button.addEventListener('click', sampleActions[button.dataset.action]);
});
